/* A host written in plain C, with no C++ runtime of its own: it loads a
   plug-in, makes its module, releases the module and closes the library,
   over and over. Nothing else holds the system library, so it is loaded and
   unloaded with the plug-in. After every close both must be gone from the
   process; the heap must stay flat over the cycles; and the process must
   exit cleanly. A plug-in or a system library that the loader cannot
   unload, or whose state is freed twice at exit, fails here. So does one
   that hands the C runtime a destructor to run (a C++ static with a
   destructor): its state must be made and freed by its own load and unload
   steps, and the runtime's list of exit handlers would otherwise grow by a
   block every few cycles.

     plugin_cycle LIBRARY CYCLES [echo | system]

   With "echo" the plug-in is the test plug-in: each cycle also runs its
   Echo process, and its load and unload steps must each have run exactly
   once per cycle (it traces them to a file this program names). With
   "system" the library is no plug-in but a user of the system library, and
   each cycle calls its UseSystemLibrary, which must answer 0. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <ftw.h>
#include <malloc.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HOST_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define HOST_SANITIZED 1
#endif

#if defined(HOST_SANITIZED)
/* The sanitizer's own count: its allocator replaces malloc's. */
size_t __sanitizer_get_current_allocated_bytes(void);
static size_t AllocatedBytes(void) { return __sanitizer_get_current_allocated_bytes(); }
static void WithoutThreadCache(char** Arguments) { (void)Arguments; }
#else
static size_t AllocatedBytes(void) { return mallinfo2().uordblks; }

/* The C runtime keeps up to seven freed blocks of each small size in a
   cache per thread, and its statistics count them as in use: over the
   cycles the cache fills, size by size, and the count grows by kilobytes
   (it stops after a few hundred cycles) though nothing is held. The
   program runs itself again with that cache off, so that the count is what
   the libraries hold. */
static void WithoutThreadCache(char** Arguments)
{
    static const char Setting[] = "glibc.malloc.tcache_count=0";
    const char* Tunables = getenv("GLIBC_TUNABLES");
    if (Tunables && strstr(Tunables, Setting))
        return;
    char Value[4096];
    snprintf(Value, sizeof Value, "%s%s%s", Tunables ? Tunables : "", Tunables && *Tunables ? ":" : "", Setting);
    if (setenv("GLIBC_TUNABLES", Value, 1) == 0)
        execv("/proc/self/exe", Arguments);
    fprintf(stderr, "cannot run again without the thread cache; the heap is measured with it\n");
}
#endif

/* The slack absorbs the loader's own bookkeeping, a few dozen bytes per
   close; a plug-in that left its state behind would hold kilobytes. */
enum { WarmCycles = 5, HeapSlack = 16 * 1024 };

/* The system library's file, loaded with every plug-in. */
static const char SystemName[] = "libpfsystem.so";

/* The C runtime's registration of exit handlers, seen before the runtime
   gets it (the program is linked to export it); counts the registrations
   made for the library under test and for the system library. */
static const char* WatchedName;
static int PluginExitHandlers;
static int SystemExitHandlers;

static int IsFrom(void* Address, const char* Name)
{
    Dl_info Info;
    if (!Name || !Address || !dladdr(Address, &Info) || !Info.dli_fname)
        return 0;
    const char* Slash = strrchr(Info.dli_fname, '/');
    return strcmp(Slash ? Slash + 1 : Info.dli_fname, Name) == 0;
}

int __cxa_atexit(void (*Function)(void*), void* Argument, void* Library)
{
    typedef int (*TRegister)(void (*)(void*), void*, void*);
    static TRegister Next;
    if (!Next)
        *(void**)&Next = dlsym(RTLD_NEXT, "__cxa_atexit");
    PluginExitHandlers += IsFrom(Library, WatchedName);
    SystemExitHandlers += IsFrom(Library, SystemName);
    return Next(Function, Argument, Library);
}

/* Slots of the module's and the launcher's interface tables. */
enum { ReleaseSlot = 2, GetLauncherSlot = 8, LaunchSlot = 3 };

typedef void (*TFactory)(void** Module, void* Client);
typedef void* (*TGetLauncher)(void* Module);
typedef int32_t (*TRelease)(void* Object);
typedef int32_t (*TLaunch)(void* Launcher, const char* Name, char* Parameters, int32_t Size, void* View);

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

static void* Slot(void* Object, int Index)
{
    return (*(void* const* const*)Object)[Index];
}

/* The test plug-in's Echo process, run through its launcher; 0 when it
   answered. */
static int RunEcho(void* Module, int Index)
{
    TGetLauncher GetLauncher;
    TLaunch Launch;
    *(void**)&GetLauncher = Slot(Module, GetLauncherSlot);
    void* Launcher = GetLauncher(Module);
    *(void**)&Launch = Slot(Launcher, LaunchSlot);
    char Parameters[256] = "Text=cycle";
    if (Launch(Launcher, "Echo", Parameters, (int32_t)sizeof Parameters, NULL) != 1 ||
        !strstr(Parameters, "Answer=cycle"))
        return Fail("the Echo process did not answer", Index);
    return 0;
}

/* The plug-in's module made, used and released; 0 when it answered. */
static int UseModule(void* Library, int Index, const char* TraceName)
{
    TFactory Factory;
    *(void**)&Factory = dlsym(Library, "ServerFactory");
    if (!Factory)
        return Fail("no ServerFactory", Index);

    /* No client: the module keeps a nil one, which nothing run here needs
       (a C object has no C++ type information, and the sanitizer checks
       the dynamic type of every interface the plug-in is handed). */
    void* Module = NULL;
    Factory(&Module, NULL);
    if (!Module)
        return Fail("no module", Index);
    if (TraceName && RunEcho(Module, Index) != 0)
        return 1;
    TRelease Release;
    *(void**)&Release = Slot(Module, ReleaseSlot);
    Release(Module);
    return 0;
}

/* The system user's one call; 0 when it answered. */
static int UseSystem(void* Library, int Index)
{
    typedef int (*TUse)(void);
    TUse Use;
    *(void**)&Use = dlsym(Library, "UseSystemLibrary");
    if (!Use)
        return Fail("no UseSystemLibrary", Index);
    return Use() == 0 ? 0 : Fail("the system library did not answer as it should", Index);
}

/* One load, call and close; 0 when every check held. */
static int Cycle(const char* Path, const char* FileName, int Index, int System, const char* TraceName)
{
    void* Library = dlopen(Path, RTLD_NOW | RTLD_LOCAL);
    if (!Library)
        return Fail(dlerror(), Index);
    if ((System ? UseSystem(Library, Index) : UseModule(Library, Index, TraceName)) != 0)
        return 1;

    if (dlclose(Library) != 0)
        return Fail(dlerror(), Index);
    if (IsMapped(FileName) != 0)
        return Fail("the library is still mapped after its close", Index);
    if (IsMapped(SystemName) != 0)
        return Fail("the system library is still mapped after the library's close", Index);
    if (PluginExitHandlers != 0)
        return Fail("the library registered destructors with the C runtime", Index);
    if (SystemExitHandlers != 0)
        return Fail("the system library registered destructors with the C runtime", Index);
    if (TraceName &&
        (CountLines(TraceName, "load\n") != Index + 1 || CountLines(TraceName, "unload\n") != Index + 1))
        return Fail("the load and unload steps did not run once per cycle", Index);
    return 0;
}

static int RemoveEntry(const char* Path, const struct stat* Status, int Flag, struct FTW* Walk)
{
    (void)Status;
    (void)Flag;
    (void)Walk;
    return remove(Path);
}

/* A fresh folder for everything the plug-in may write (settings, registry,
   temporary files), so a run never touches the user's configuration. */
static int MakeSandbox(char* Root, size_t Size)
{
    static const char* const Variables[][2] = {
        {"XDG_CONFIG_HOME", "config"}, {"HOME", "home"}, {"TMPDIR", "tmp"}, {"HOSTAPP_PROGRAM_DIR", "program"}};
    const char* Folder = getenv("TMPDIR");
    snprintf(Root, Size, "%s/plugin_cycle_XXXXXX", Folder && *Folder ? Folder : "/tmp");
    if (!mkdtemp(Root))
        return -1;
    for (size_t Index = 0; Index < sizeof Variables / sizeof Variables[0]; ++Index) {
        char Path[4096];
        const int Length = snprintf(Path, sizeof Path, "%s/%s", Root, Variables[Index][1]);
        if (Length < 0 || (size_t)Length >= sizeof Path || mkdir(Path, 0700) != 0 || setenv(Variables[Index][0], Path, 1) != 0)
            return -1;
    }
    return 0;
}

int main(int argc, char** argv)
{
    if (argc < 3 || (argc == 4 && strcmp(argv[3], "echo") != 0 && strcmp(argv[3], "system") != 0) || argc > 4 ||
        atoi(argv[2]) <= WarmCycles) {
        fprintf(stderr, "usage: %s LIBRARY CYCLES [echo | system] (CYCLES above %d)\n", argv[0], WarmCycles);
        return 2;
    }
    WithoutThreadCache(argv);
    const char* Path = argv[1];
    const char* Slash = strrchr(Path, '/');
    const char* FileName = Slash ? Slash + 1 : Path;
    const int Cycles = atoi(argv[2]);
    WatchedName = FileName;

    char Root[4096];
    if (MakeSandbox(Root, sizeof Root) != 0)
        return Fail("no sandbox folder", -1);
    char TraceName[4096 + 16];
    snprintf(TraceName, sizeof TraceName, "%s/trace", Root);
    const char* Mode = argc == 4 ? argv[3] : NULL;
    const int Echo = Mode && strcmp(Mode, "echo") == 0;
    const int System = Mode && strcmp(Mode, "system") == 0;
    if (Echo)
        setenv("TEST_SERVER_TRACE", TraceName, 1);

    int Failed = 0;
    size_t Warm = 0;
    for (int Index = 0; Index < Cycles && !Failed; ++Index) {
        Failed = Cycle(Path, FileName, Index, System, Echo ? TraceName : NULL);
        if (Index + 1 == WarmCycles)
            Warm = AllocatedBytes();
    }
    nftw(Root, RemoveEntry, 16, FTW_DEPTH | FTW_PHYS);
    if (Failed)
        return 1;
    size_t Final = AllocatedBytes();
    if (Final > Warm + HeapSlack) {
        fprintf(stderr, "the heap grew by %zu bytes over %d cycles\n", Final - Warm, Cycles - WarmCycles);
        return 1;
    }
    printf("%s: %d cycles: loaded, called and unloaded; heap %zu -> %zu bytes\n", FileName, Cycles, Warm, Final);
    return 0;
}
