// Tells whether a global named counter exists.
({
    customProcess: function () {
        return typeof counter;
    }
})
