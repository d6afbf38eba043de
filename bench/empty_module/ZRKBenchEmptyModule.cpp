// A module with no code of its own: what loading costs when nothing but the library itself and
// its dependencies, the same as the real module's, is there to load.
