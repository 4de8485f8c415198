// The order of an interface's methods is the binary contract: each method
// must sit in its numbered entry of the table.
#include "host/client_interfaces.h"
#include "tests/host/vtable_entry.h"

#include <gtest/gtest.h>

TEST(InterfaceLayout, PlugInSideEntries)
{
    EXPECT_EQ(Entry(&IServerModule::QueryInterface), 0);
    EXPECT_EQ(Entry(&IServerModule::Release), 2);
    EXPECT_EQ(Entry(&IServerModule::ApplicationIdle), 3);
    EXPECT_EQ(Entry(&IServerModule::CreateDocument), 5);
    EXPECT_EQ(Entry(&IServerModule::GetModuleHandle), 11);
    EXPECT_EQ(Entry(&IServerModule::HostQuery), 16);
    EXPECT_EQ(Entry(&IServerDocument::AddView), 3);
    EXPECT_EQ(Entry(&IServerDocument::SetFileName), 13);
    EXPECT_EQ(Entry(&IServerDocument::NotifyViews), 21);
    EXPECT_EQ(Entry(&IExternalForm::SetHolder), 3);
    EXPECT_EQ(Entry(&IExternalForm::Show), 12);
    EXPECT_EQ(Entry(&IServerView::GetIsPanel), 13);
    EXPECT_EQ(Entry(&IServerView::ReceiveNotification), 16);
    EXPECT_EQ(Entry(&IServerDocumentView::GetOwnerDocument), 17);
    EXPECT_EQ(Entry(&IServerDocumentView::HostSignal), 18);
    EXPECT_EQ(Entry(&ICommandLauncher::LaunchCommand), 3);
    EXPECT_EQ(Entry(&ICommandLauncher::GetCommandState), 4);
    EXPECT_EQ(Entry(&IProcessControl::GetNestingCount), 3);
    EXPECT_EQ(Entry(&IProcessControl::SetNestingCount), 6);
    EXPECT_EQ(Entry(&INotification::GetCode), 3);
    EXPECT_EQ(Entry(&IDocumentNotification::GetDocument), 4);
    EXPECT_EQ(Entry(&IDocumentNotification::GetText), 5);
}

TEST(InterfaceLayout, HostSideEntries)
{
    EXPECT_EQ(Entry(&IClient::BroadcastNotification), 4);
    EXPECT_EQ(Entry(&IClient::GetApplicationHandle), 9);
    EXPECT_EQ(Entry(&IClient::GetCurrentView), 13);
    EXPECT_EQ(Entry(&IClient::GetMainWindowHandle), 15);
    EXPECT_EQ(Entry(&IClient::GetGUI), 17);
    EXPECT_EQ(Entry(&IClient::OpenDocument), 24);
    EXPECT_EQ(Entry(&IClient::ShowDocument), 31);
    EXPECT_EQ(Entry(&IClient::GetProcessServerFileName), 39);
    EXPECT_EQ(Entry(&IClient::Unused41), 41); // 39 entries of its own
    EXPECT_EQ(Entry(&IClientGUI::LaunchCurrentHotkey), 3);
    EXPECT_EQ(Entry(&IClientGUI::AddKeyStroke), 5);
    EXPECT_EQ(Entry(&IClientGUI::SetStatusBarText), 12);
    EXPECT_EQ(Entry(&IProcessRunner::RunProcess), 4);
    EXPECT_EQ(Entry(&IExternalFormHolder::GetWindowHandle), 3);
}
