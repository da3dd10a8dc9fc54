// Names the type of each global that the engine gives a script.
({
    customProcess: function () {
        return [typeof file, typeof dir, typeof api, typeof helper, typeof console.log].join(",");
    }
})
