// Records every call (action, default value, current file, entity key,
// enumeration key) in the environment variable TVL_CPP_SCRIPT_LOG, one
// record-separated entry each, and returns the default value.
({
    customProcess: function (args) {
        var entry = [args[5], args[0], args[4], args[6], args[12]].join("|");
        helper.setEnvironmentVariable("TVL_CPP_SCRIPT_LOG",
                                      helper.getEnvironmentVariable("TVL_CPP_SCRIPT_LOG") + entry + "\u001e");
        return args[0];
    }
})
