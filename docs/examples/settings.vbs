Set grid = CreateObject("TolvanPropertyList.voDizevareVodi")
grid.Categories.Add "page", "Page"
grid.Properties.Add "copies", "Copies", 2, 1, 1, "page", "How many to print."
grid.Properties.Item("copies").ExtendedParams(0) = "#>=1 And #<=99"
grid.Update

If grid.PropertiesSave("settings.dat") Then grid.Properties.Clear
If grid.PropertiesRead("settings.dat") Then WScript.Echo "Copies: " & grid.Properties.Item("copies").Value
