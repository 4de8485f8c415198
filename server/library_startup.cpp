#include "server/library_startup.h"

#include "editor/editor_startup.h"
#include "foundation/component_helpers.h"
#include "foundation/component_streaming.h"
#include "foundation/memo_print_form.h"
#include "foundation/memo_print_progress.h"
#include "foundation/option_ext.h"
#include "foundation/popup_list_box.h"
#include "host/library_globals.h"
#include "host/placement_hooks.h"
#include "host/reported.h"
#include "host/parameter_string.h"
#include "host/vfs_api.h"
#include "platform/classes/application.h"
#include "platform/classes/library_object.h"
#include "platform/system/startup_list.h"
#include "server/data_module1.h"
#include "server/editor_preferences.h"
#include "server/input_forms.h"
#include "server/option_dialogs_startup.h"
#include "server/language_dialog.h"
#include "server/search_forms.h"
#include "textsource/memo_source.h"
#include "textsource/search_dialog_startup.h"
#include "textsource/template_sets.h"

// Declared as in foundation/free_notifier.h, whose sorted-list names clash
// with the string list's in one translation unit.
void InitFreeNotifiers();
void DoneFreeNotifiers();

namespace {

void RegisterStreamedClasses()
{
    SafeRegisterClass(TMemoSource::StaticClass());
    SafeRegisterClass(TPersHolder::StaticClass());
    RegisterPopupListBoxClass();
    RegisterMemoPrintProgressForm();
    RegisterMemoPrintForm();
}

void MakeGlobalEditorPreferences()
{
    GlobalEditorPreferences();
}

constexpr TLibraryStep Steps[] = {
    // Freed after every other step: the class library's application, screen,
    // registries and lists that the steps below use until they end.
    {"library objects", nullptr, &FreeLibraryObjects},
    {"parse cache", &CreateParameterCache, &FreeParameterCache},
    {"placement hooks", &InstallPlacementHooks, &RemovePlacementHooks},
    {"client binding", &BindClient, nullptr},
    {"free notifiers", &InitFreeNotifiers, &DoneFreeNotifiers},
    // Made on first use; saved to the registry once, at unload, after
    // everything that uses them is gone.
    {"global options", nullptr, &FreeGlobalOptions},
    {"class registrations", &RegisterStreamedClasses, nullptr},
    {"option classes and template languages", &InitTextSourceUnit, &DoneTextSourceUnit},
    {"editor", &InitEditorUnit, &DoneEditorUnit},
    {"component search dialogs", &InstallSearchDialogs, &UninstallSearchDialogs},
    // The program's own find and replace forms: its text sources make them.
    {"program search forms", &RegisterSearchForms, &UnregisterSearchForms},
    {"input forms", &RegisterInputForms, &UnregisterInputForms},
    {"preferences and print options dialogs", &InstallOptionDialogs, &RemoveOptionDialogs},
    {"language and scheme dialogs", &InstallLanguageDialogs, &RemoveLanguageDialogs},
    {"file-system binding", &BindVFSExports, &UnbindVFSExports},
    {"editor preferences", &MakeGlobalEditorPreferences, &FreeGlobalEditorPreferences},
    {"data module", &CreateDataModule1, &FreeDataModule1},
};

} // namespace

std::span<const TLibraryStep> TextServerLibrarySteps()
{
    return Steps;
}

TStartupList* StartTextServerLibrary()
{
    auto* list = new TStartupList([] { return CurrentExceptionMessage("unknown failure"); });
    for (const TLibraryStep& step : TextServerLibrarySteps())
        list->Add(step.Name, step.Initialize ? TStartupList::TStep(step.Initialize) : TStartupList::TStep(),
                  step.Finalize ? TStartupList::TStep(step.Finalize) : TStartupList::TStep());
    list->Initialize();
    return list;
}

void StopTextServerLibrary(TStartupList*& List)
{
    if (!List)
        return;
    List->Finalize();
    delete List;
    List = nullptr;
}
