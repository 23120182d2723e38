' Causes an error report, to show that one fails a script test.
CreateObject("TolvanPropertyList.voDizevareVodi").Properties.Remove "absent"
