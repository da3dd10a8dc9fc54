// Records each "AFTER_CLOSING_FILE" call as its file (relative to the
// output location) and whether that file then holds the text the call
// gives ("in place") or not ("not in place"), and the end of the run, in the
// environment variable TVL_CPP_SCRIPT_LOG, one record-separated entry each.
({
    customProcess: function (args) {
        var action = args[5];
        var entry = null;
        if (action === "AFTER_CLOSING_FILE") {
            var placed = file.exists(args[4]) && file.readAll(args[4]) === args[0];
            entry = args[4] + "|" + (placed ? "in place" : "not in place");
        } else if (action === "PLUGIN_EXPORT_END") {
            entry = action;
        }
        if (entry !== null)
            helper.setEnvironmentVariable("TVL_CPP_SCRIPT_LOG",
                                          helper.getEnvironmentVariable("TVL_CPP_SCRIPT_LOG") + entry + "\u001e");
        return args[0];
    }
})
