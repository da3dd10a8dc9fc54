// Gives back the plug-in's own text.
({
    customProcess: function (args) {
        return args[0];
    }
})
