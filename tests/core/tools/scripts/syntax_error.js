// The third line does not parse.
var ready = true;
var broken = (;
