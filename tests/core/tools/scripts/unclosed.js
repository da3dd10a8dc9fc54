// Opens the file named by element 0 and writes to it without closing it.
({
    customProcess: function (args) {
        file.setFileName(args[0]);
        file.open(2 | 8);
        file.write("kept");
        return "";
    }
})
