' What a script can do with the library: no window, no site, and only variables of its own to pass.
Option Explicit

Sub Expect(what, actual, expected)
    If actual = expected Then Exit Sub
    WScript.Echo what & " is " & actual & ", not " & expected
    WScript.Quit 1
End Sub

Dim errors, grid, copy, tools, category, key, keys, members, number, path, property, text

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

' A member list is a keyed collection, and holds each property's key once.
Set members = grid.Categories.Item("size").Properties
members.Add "x", "kx"
members.Add "y", , "kx"
members.Add "z", , , 1
Expect "a member by its collection key", members("kx"), "x"
keys = ""
For Each key In members
    keys = keys & key & " "
Next
Expect "the members in their places", keys, "width z height y x "
members.Remove "kx"
members.Remove 2
members.Remove 3
members.Add "title"
grid.Properties.Item("title").Category = "size"
grid.Properties.Item("title").Category = "SIZE"
Expect "a key joined twice", members.Count, 3
grid.Properties.Remove "title"
Expect "a removed property's key", members.Count, 2

' Nothing is a value, which holds none.
Set property = grid.Properties.Add("nothing", "Nothing", Nothing, Nothing)
Expect "Properties.Add(Nothing) Is Nothing", property Is Nothing, False
Expect "a value of Nothing", property.Value Is Nothing, True
grid.Properties.Remove "nothing"

' A call that cannot take its arguments answers the empty value of its type.
errors.SilentError = True
Set property = grid.Properties.Add("k", Null)
Expect "Properties.Add(Null) Is Nothing", property Is Nothing, True
Expect "PropertiesSave(path, Null)", grid.PropertiesSave("grid.dat", Null), False
Set tools = CreateObject("TolvanPropertyList.SpEv")
Expect "TextRead(Null)", tools.TextRead(Null), ""
Expect "FileExists(Null)", tools.FileExists(Null), False
errors.SilentError = False

key = "height"
grid.SelectProperty key
Expect "the selection", grid.SelectedProperty.Name, "Height"
grid.BackColor = &H8000000F
Expect "a system colour", grid.BackColor + 1, &H80000010

' A script passes its variables by reference, and not always on the boundaries that their types ask for.
key = "depth"
text = "Depth"
number = 1
category = "size"
Set property = grid.Properties.Add(key, text, number, number, number, category, text)
Expect "a property of variables", property.Category & property.Value & property.Action & property.Name, _
    "size11Depth"
property.Value = Null

path = "grid.dat"
Expect "PropertiesSave", grid.PropertiesSave(path), True
Set copy = CreateObject("TolvanPropertyList.voDizevareVodi")
Expect "PropertiesRead", copy.PropertiesRead(path), True
Expect "Description", copy.Properties.Item("width").Description, "In pixels"
Expect "a value that was Null", copy.Properties.Item("depth").Value, ""

' Default and Tag have no Set, and keep the object that a plain assignment gives them.
Set property = grid.Properties.Item("width")
On Error Resume Next
Set property.Tag = errors
number = Err.Number
On Error GoTo 0
Expect "Set Tag", number, 438
property.Tag = errors
property.Default = errors
Expect "an object in Tag and Default", (property.Tag Is errors) And (property.Default Is errors), True

' A category object gives its key, from another grid or after its removal, and joins this grid's list of that key.
number = members.Count
Set property = grid.Properties.Add("one", "One", 1, 1, 0, copy.Categories.Item("size"))
Expect "another grid's category of a key here", property.Category & members.Count - number, "size1"
Expect "the other grid's list", copy.Categories.Item("size").Properties.Count, 3
copy.Categories.Add "colour"
Set property = grid.Properties.Add("two", "Two", 1, 1, 0, copy.Categories.Item("colour"))
Expect "another grid's category of a key not here", property.Category, "colour"
grid.Categories.Add "gone"
Set category = grid.Categories.Item("gone")
grid.Categories.Remove "gone"
Set property = grid.Properties.Add("three", "Three", 1, 1, 0, category)
Expect "a removed category", property.Category & category.Properties.Count & copy.Categories.Item("colour").Properties.Count, "gone00"

grid.Properties.Clear
grid.Categories.Clear
Expect "what is left", grid.Properties.Count + grid.Categories.Count, 0

' Insertions after a removal at the end that took the last hole along.
Set members = grid.Categories.Add("holes", "Holes").Properties
members.Add "a" : members.Add "b" : members.Add "c"
members.Remove 2 : key = members.Item(2) : members.Remove 2
members.Add "y", , 1 : members.Add "z", , 1 : members.Add "w" : members.Remove 2
Expect "a list with insertions", members.Item(1) & members.Item(2) & members.Item(3), "zaw"
members.Add "y2", , 1 : members.Remove 2 : members.Remove 1 : members.Add "p"
Expect "the same list later", members.Item(1) & members.Item(2) & members.Item(3), "awp"

' Beside a category, a property in none comes back from an INI file.
grid.Properties.Add "size", "Size", "10"
Expect "IniExport", grid.IniExport("grid.ini"), True
Set copy = CreateObject("TolvanPropertyList.voDizevareVodi")
Expect "IniImport", copy.IniImport("grid.ini"), True
Expect "a property in no category from an INI file", copy.Properties.Exist("size"), True
Expect "its value", copy.Properties.Item("size").Value, "10"

path = "note.txt"
text = "remember"
Expect "FileExists before", tools.FileExists(path), False
tools.TextSave path, text
Expect "FileExists after", tools.FileExists(path), True
Expect "TextRead", Left(tools.TextRead(path), 8), text
