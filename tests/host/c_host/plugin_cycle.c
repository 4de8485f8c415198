/* A host written in plain C, with no C++ runtime of its own: it loads the
   test plug-in, makes its module, runs one of its processes, releases the
   module and closes the library, one hundred times. After every close the
   library must be gone from the process and must have run its unload steps
   exactly once; the heap must stay flat over the cycles; and the process
   must exit cleanly. A plug-in that the loader cannot unload, or whose
   state is freed twice at exit, fails here. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <malloc.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
/* The sanitizer's own count: its allocator replaces malloc's. */
size_t __sanitizer_get_current_allocated_bytes(void);
static size_t AllocatedBytes(void) { return __sanitizer_get_current_allocated_bytes(); }
#else
static size_t AllocatedBytes(void) { return mallinfo2().uordblks; }
#endif

/* The slack absorbs the loader's own bookkeeping, a few dozen bytes per
   close; a plug-in that left its state behind would hold kilobytes. */
enum { Cycles = 100, WarmCycles = 10, HeapSlack = 64 * 1024 };

static int Fail(const char* Text, int Cycle)
{
    fprintf(stderr, "cycle %d: %s\n", Cycle, Text);
    return 1;
}

static int IsMapped(const char* Name)
{
    FILE* Maps = fopen("/proc/self/maps", "r");
    char Line[4096];
    int Found = 0;
    if (!Maps)
        return -1;
    while (!Found && fgets(Line, sizeof Line, Maps))
        Found = strstr(Line, Name) != NULL;
    fclose(Maps);
    return Found;
}

/* Counts the lines equal to Text in the trace file. */
static int CountLines(const char* File, const char* Text)
{
    FILE* Trace = fopen(File, "r");
    char Line[64];
    int Count = 0;
    if (!Trace)
        return 0;
    while (fgets(Line, sizeof Line, Trace))
        Count += strcmp(Line, Text) == 0;
    fclose(Trace);
    return Count;
}

/* One load, call and close; 0 when every check held. */
static int Cycle(int Index, const char* TraceName)
{
    /* No client: the module keeps a nil one, which the process run here
       never needs (a C object has no C++ type information, and the
       sanitizer checks the dynamic type of every interface the plug-in
       is handed). */
    typedef void (*TFactory)(void** Module, void* Client);
    typedef void* (*TGetLauncher)(void* Module);
    typedef int32_t (*TRelease)(void* Object);
    typedef int32_t (*TLaunch)(void* Launcher, const char* Name, char* Parameters, int32_t Size, void* View);

    void* Library = dlopen(TEST_SERVER_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (!Library)
        return Fail(dlerror(), Index);
    TFactory Factory;
    *(void**)&Factory = dlsym(Library, "ServerFactory");
    if (!Factory)
        return Fail("no ServerFactory", Index);

    void* Module = NULL;
    Factory(&Module, NULL);
    if (!Module)
        return Fail("no module", Index);
    void* const* ModuleTable = *(void* const* const*)Module;
    TGetLauncher GetLauncher;
    *(void**)&GetLauncher = ModuleTable[8];
    void* Launcher = GetLauncher(Module);
    void* const* LauncherTable = *(void* const* const*)Launcher;
    TLaunch Launch;
    *(void**)&Launch = LauncherTable[3];
    char Parameters[256] = "Text=cycle";
    if (Launch(Launcher, "Echo", Parameters, (int32_t)sizeof Parameters, NULL) != 1 ||
        !strstr(Parameters, "Answer=cycle"))
        return Fail("the Echo process did not answer", Index);
    TRelease Release;
    *(void**)&Release = ModuleTable[2];
    Release(Module);

    if (dlclose(Library) != 0)
        return Fail(dlerror(), Index);
    if (IsMapped("TestServer.so") != 0)
        return Fail("the library is still mapped after its close", Index);
    if (CountLines(TraceName, "load\n") != Index + 1 || CountLines(TraceName, "unload\n") != Index + 1)
        return Fail("the load and unload steps did not run once per cycle", Index);
    return 0;
}

int main(void)
{
    const char* Folder = getenv("TMPDIR");
    char TraceName[4096];
    snprintf(TraceName, sizeof TraceName, "%s/plugin_cycle_XXXXXX", Folder && *Folder ? Folder : "/tmp");
    int Descriptor = mkstemp(TraceName);
    if (Descriptor < 0)
        return Fail("no trace file", -1);
    close(Descriptor);
    setenv("TEST_SERVER_TRACE", TraceName, 1);

    int Failed = 0;
    size_t Warm = 0;
    for (int Index = 0; Index < Cycles && !Failed; ++Index) {
        Failed = Cycle(Index, TraceName);
        if (Index + 1 == WarmCycles)
            Warm = AllocatedBytes();
    }
    unlink(TraceName);
    if (Failed)
        return 1;
    size_t Final = AllocatedBytes();
    if (Final > Warm + HeapSlack) {
        fprintf(stderr, "the heap grew by %zu bytes over %d cycles\n", Final - Warm, Cycles - WarmCycles);
        return 1;
    }
    printf("%d cycles: loaded, called and unloaded; heap %zu -> %zu bytes\n", Cycles, Warm, Final);
    return 0;
}
