' With ErrorHandler.dll registered, a report goes to the console and the script goes on.
Set grid = CreateObject("TolvanPropertyList.voDizevareVodi")
grid.Properties.Remove "absent"
WScript.Echo "Done."
