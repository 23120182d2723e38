' What a script can do with the library: no window, no site, and only variables of its own to pass.
Option Explicit

Sub Expect(what, actual, expected)
    If actual = expected Then Exit Sub
    WScript.Echo what & " is " & actual & ", not " & expected
    WScript.Quit 1
End Sub

Dim errors, grid, copy, tools, key, keys, path, text

Set errors = CreateObject("TolvanPropertyList.Error")
Expect "SilentError at first", errors.SilentError, False
errors.SilentError = True
Expect "SilentError of another object", CreateObject("TolvanPropertyList.Error").SilentError, True
Set grid = CreateObject("TolvanPropertyList.voDizevareVodi")
grid.Properties.Remove "absent"
errors.SilentError = False

grid.Categories.Add "size", "Size"
grid.Properties.Add "width", "Width", 640, 100, 1, "size", "In pixels"
grid.Properties.Add "height", "Height", 480, 100, 1, "size"
grid.Properties.Add "title"
grid.Properties.Add "font", "Font", "", "", 6
grid.Update
Expect "Count", grid.Properties.Count, 4
Expect "Value", grid.Properties.Item("WIDTH").Value, 640
Expect "Key by position", grid.Properties.Item(3).Key, "title"
Expect "Opened", grid.Categories.Item("size").Opened, True
Expect "the parent's font", grid.Properties.Item("font").Value.Name, "MS Sans Serif"
grid.Properties.Remove "font"

For Each key In grid.Categories.Item("size").Properties
    keys = keys & key & " "
Next
Expect "the members", keys, "width height "

key = "height"
grid.SelectProperty key
Expect "the selection", grid.SelectedProperty.Name, "Height"
grid.BackColor = &H8000000F
Expect "a system colour", grid.BackColor + 1, &H80000010

path = "grid.dat"
Expect "PropertiesSave", grid.PropertiesSave(path), True
Set copy = CreateObject("TolvanPropertyList.voDizevareVodi")
Expect "PropertiesRead", copy.PropertiesRead(path), True
Expect "Description", copy.Properties.Item("width").Description, "In pixels"

grid.Properties.Clear
grid.Categories.Clear
Expect "what is left", grid.Properties.Count + grid.Categories.Count, 0

Set tools = CreateObject("TolvanPropertyList.SpEv")
path = "note.txt"
text = "remember"
Expect "FileExists before", tools.FileExists(path), False
tools.TextSave path, text
Expect "FileExists after", tools.FileExists(path), True
Expect "TextRead", Left(tools.TextRead(path), 8), text
