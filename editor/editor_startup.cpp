#include "editor/editor_startup.h"

#include "editor/editor_images.h"
#include "editor/memo_env_options.h"
#include "foundation/font_manager.h"

void InitEditorUnit()
{
    RegisterEditorImages();
    InstallMemoEnvStyleSource();
}

void DoneEditorUnit()
{
    RemoveMemoEnvStyleSource();
    DoneFontManager();
}
