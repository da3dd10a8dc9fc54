// Element 0 names what customProcess gives back.
({
    customProcess: function (args) {
        switch (args[0]) {
        case "number": return 42;
        case "object": return {};
        case "nothing": return;
        case "throw": throw new Error("bad input");
        case "throw text": throw "plain text";
        default: return args[0];
        }
    }
})
