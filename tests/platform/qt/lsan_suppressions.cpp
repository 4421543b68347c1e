// The font configuration library keeps a few caches for the whole process that it never frees;
// they are Qt's font set-up, not ours, so the leak checker is told to pass over them.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}
