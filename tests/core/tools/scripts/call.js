// Calls one function of a global object. Element 0 is the JSON text
// {"object": "helper" | "file" | "dir", "name": <function>, "args": [...]};
// the result comes back as JSON text. {"object": "atLoad"} gives the
// entities that the helper listed while the top level ran.
var atLoad = JSON.stringify(helper.getListOfAllEntities());
({
    customProcess: function (args) {
        var call = JSON.parse(args[0]);
        if (call.object === "atLoad")
            return atLoad;
        var target = { helper: helper, file: file, dir: dir }[call.object];
        var result = target[call.name].apply(target, call.args);
        return JSON.stringify(result === undefined ? null : result);
    }
})
