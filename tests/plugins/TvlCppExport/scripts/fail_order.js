// Fails on the project name placeholder of the entity "Order".
({
    customProcess: function (args) {
        if (args[6] === "Order" && args[5] === "PROJECT_NAME")
            return "[CustomScriptError] bad";
        return args[0];
    }
})
