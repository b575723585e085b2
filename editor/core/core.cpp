// The editor's plain core library: configuration, document and view logic
// that needs no widgets. Its pieces live in the files beside this one.
