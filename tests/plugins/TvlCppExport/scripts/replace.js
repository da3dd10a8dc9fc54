// Fills the custom placeholder CUSTOM_X and removes the upper-cased project
// name; every other text stays as generated.
({
    customProcess: function (args) {
        if (args[5] === "CUSTOM_X")
            return "from script";
        if (args[5] === "PROJECT_NAME_UPPER")
            return "";
        return args[0];
    }
})
