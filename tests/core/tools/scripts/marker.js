// Writes a marker file, named by the variable TVL_SCRIPT_MARKER, as soon as
// its top level runs.
file.setFileName(helper.getEnvironmentVariable("TVL_SCRIPT_MARKER"));
file.open(2);
file.write("ran");
file.close();
({
    customProcess: function (args) {
        return args[0];
    }
})
