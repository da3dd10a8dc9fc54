// An example of a custom script for the export plug-ins. Name it in a
// plug-in's settings ("Custom script file") or in its command-line option;
// a relative path is read from the project file's folder.
//
// The value of the whole file must be an object with a member
// `customProcess`. For every piece of text that the plug-in is about to
// write, `customProcess` receives one array of 17 strings and returns the
// text to write instead. A returned text that begins with
// "[CustomScriptError]" stops the export with that text as its message.
//
//  args[0]  the text that the plug-in would write
//  args[1]  the project's name             args[2]  the project's key
//  args[3]  the plug-in's name             args[4]  the file being written
//  args[5]  the action (the placeholder of a template, or the plug-in's
//           own step, such as the start or the end of the export)
//  args[6]  the entity's key               args[7]  its table name
//  args[8]  the property's name            args[9]  its C++ type
//  args[10] its column name                args[11] "1" for a primary key
//  args[12] the enumeration's key
//  args[13] the entity's id   args[14] the property's id   args[15] the enumeration's id
//  args[16] the plug-in's output folder
//
// The globals "file", "dir", "api" and "helper" reach files, folders, the
// project and the log ("helper.print(text)" writes one line of the log).
//
// This example changes nothing: every text comes back as the plug-in made
// it. A placeholder of your own in a template starts with "@@CUSTOM_", for
// example "@@CUSTOM_MY_ACTION@@"; the script answers it below.
({
    customProcess: function (args) {
        var text = args[0];
        var action = args[5];
        if (action === "@@CUSTOM_MY_ACTION@@")
            return "/* " + args[6] + " */";
        return text;
    }
})
