// Fails on the action named by TVL_SERVICES_FAIL_ACTION when the current
// file's path ends with TVL_SERVICES_FAIL_FILE; returns "X" for CUSTOM_A and
// the default value for everything else.
({
    customProcess: function (args) {
        var action = helper.getEnvironmentVariable("TVL_SERVICES_FAIL_ACTION");
        var file = helper.getEnvironmentVariable("TVL_SERVICES_FAIL_FILE");
        var current = args[4];
        if (args[5] === action && current.substr(current.length - file.length) === file)
            return "[CustomScriptError] stop here";
        if (args[5] === "CUSTOM_A")
            return "X";
        return args[0];
    }
})
