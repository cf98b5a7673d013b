/// The font and graphics libraries keep caches until the process ends, in ways that the leak checker cannot follow.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libEGL\nleak:_dri.so\n";
}
