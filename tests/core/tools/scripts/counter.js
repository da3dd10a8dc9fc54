// Counts its calls in a global of its own.
var counter = 0;
({
    customProcess: function () {
        counter += 1;
        return String(counter);
    }
})
