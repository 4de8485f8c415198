// The host's exports as a plug-in binds them: each name declared for both
// sides finds the stand-in host's own definition in the main program.
#include "host/host_call.h"
#include "host/host_exports.h"

#include <gtest/gtest.h>

#define EXPECT_BINDS_TO_DEFINITION(Export) EXPECT_EQ(BIND_HOST_EXPORT(Export), &Export) << #Export

TEST(HostExports, EachDeclaredExportBindsToTheStandInHostsDefinition)
{
    EXPECT_BINDS_TO_DEFINITION(ClientAPI_GetClientInterface);
    EXPECT_BINDS_TO_DEFINITION(ClientAPI_ExtractFileDirFromPath);
    EXPECT_BINDS_TO_DEFINITION(ClientAPI_ExtractFileNameFromPath);
    EXPECT_BINDS_TO_DEFINITION(ClientAPI_ForceFileNameExtension);
    EXPECT_BINDS_TO_DEFINITION(VFSAPI_VFS_ChangeFileName);
    EXPECT_BINDS_TO_DEFINITION(VFSAPI_VFS_ExtractFileExt);
    EXPECT_BINDS_TO_DEFINITION(VFSAPI_VFS_FileExists);
    EXPECT_BINDS_TO_DEFINITION(VFSAPI_VFS_GetFileEditorName);
    EXPECT_BINDS_TO_DEFINITION(VFSAPI_VFS_StreamCreate);
    EXPECT_BINDS_TO_DEFINITION(VFSAPI_VFS_StreamDestroy);
    EXPECT_BINDS_TO_DEFINITION(VFSAPI_VFS_StreamRead);
    EXPECT_BINDS_TO_DEFINITION(VFSAPI_VFS_StreamSeek);
    EXPECT_BINDS_TO_DEFINITION(VFSAPI_VFS_StreamSetSize);
    EXPECT_BINDS_TO_DEFINITION(VFSAPI_VFS_StreamWrite);
}
