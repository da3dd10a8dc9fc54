// Declares the entry point but evaluates to nothing.
function customProcess(args) { return args[0]; }
