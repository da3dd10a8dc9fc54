// Gives back the 17 texts it was called with, as JSON.
({
    customProcess: function (args) {
        return JSON.stringify(args);
    }
})
