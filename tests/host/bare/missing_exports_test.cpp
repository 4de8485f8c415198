// A host that exports nothing: every wrapper answers its "missing" value and
// nothing raises.
#include "host/client_api.h"
#include "host/vfs_api.h"
#include "host/vfs_stream.h"

#include "platform/classes/exception.h"

#include <gtest/gtest.h>

TEST(MissingExports, WrappersAnswerEmptyFalseAndMinusOne)
{
    BindClientExports();
    BindVFSExports();
    EXPECT_EQ(FetchClientInterface(), nullptr);
    // The path helpers answer an empty string, not their input, when the host lacks them.
    EXPECT_EQ(ExtractFileDirFromPath("/a/b.vhd"), "");
    EXPECT_EQ(ExtractFileNameFromPath("/a/b.vhd"), "");
    EXPECT_EQ(ForceFileNameExtension("/a/b", ".vhd"), "");
    EXPECT_EQ(VFS_ChangeFileName("/a/b.vhd", "c.vhd"), "");
    EXPECT_EQ(VFS_ExtractFileExt("/a/b.vhd"), "");
    EXPECT_EQ(VFS_GetFileEditorName("/a/b.vhd"), "");
    EXPECT_FALSE(VFS_FileExists("/"));
    EXPECT_EQ(VFS_StreamCreate("/a/b.vhd", VFS_ModeRead), 0u);
    // Destroy and SetSize on a handle the host never gave return without raising.
    VFS_StreamDestroy(1);
    VFS_StreamSetSize(1, 0);

    TVFS_Stream stream("/a/b.vhd", VFS_ModeRead);
    // A stream whose open failed keeps handle 0, and each call on it answers -1.
    EXPECT_EQ(stream.GetHandle(), 0u);
    char buffer[8];
    EXPECT_EQ(stream.Read(buffer, 8), -1);
    EXPECT_EQ(stream.Write(buffer, 8), -1);
    EXPECT_EQ(stream.Seek(0, soFromEnd), -1);
    // ReadBuffer turns the failed read into an EReadError, where Read only answers -1.
    EXPECT_THROW(stream.ReadBuffer(buffer, 8), EReadError);
}
