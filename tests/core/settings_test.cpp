/*
 * Tests LoadSettings and SaveSettings against a real INI file in a fresh folder per test. They
 * cover the defaults, how flags, language tags and the export folder are read, that saving keeps
 * unrelated lines and the dock layout's keys, and how files that cannot be written or read are
 * reported. They also cover settingsFilePath and the IniFile parser. The fixture sets m_folder and
 * m_ini in SetUp. Some tests change m_ini or make the folder read-only, and TearDown undoes the
 * permissions before it deletes the folder.
 */
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

#include "docking/dock_layout.h"
#include "base/files.h"
#include "settings/ini_file.h"
#include "settings/settings.h"
#include "support/read_file.h"

namespace tolvane::settings {
namespace {

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name in the folder name keep parallel runs and separate tests
    // from sharing files.
    m_folder = std::filesystem::temp_directory_path() /
               ("tolvane-settings-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears anything left by an earlier run that stopped before TearDown, so each test starts
    // from an empty folder.
    std::filesystem::remove_all(m_folder);
    std::filesystem::create_directories(m_folder);
    m_ini = (m_folder / "tolvane.ini").string();
  }
  void TearDown() override {
    // Restores the owner's rights first, because one test leaves the folder read-only and
    // remove_all could not delete its entries otherwise.
    std::filesystem::permissions(m_folder, std::filesystem::perms::owner_all);
    std::filesystem::remove_all(m_folder);
  }
  // ASSERT_TRUE in a helper returns only from the helper. The failure is still recorded, but the
  // calling test goes on.
  void writeIni(const std::string& text) { ASSERT_TRUE(writeFileAtomically(m_ini, text)); }
  std::string readIni() { return testing::readFile(m_ini); }

  std::filesystem::path m_folder;
  std::string m_ini;
};

TEST_F(SettingsTest, AMissingFileGivesTheDefaultsAndSavingCreatesItInOrder) {
  TGlobalVars vars;
  // "/opt/tolvane" is passed as the program folder. A stored ExportFolder equal to it reads as no
  // choice, as a later test shows.
  LoadSettings(vars, m_ini, "/opt/tolvane");
  EXPECT_FALSE(vars.ItemsFilter || vars.EmptyDelete || vars.UseMSWord || vars.ViewValue || vars.ViewScripts);
  EXPECT_TRUE(vars.AutoSave && vars.Deutsch && vars.ViewText && vars.ViewMeta && vars.ViewImages);
  EXPECT_TRUE(vars.ViewAttributes && vars.ViewAllElements && vars.HonourTranslateNo && vars.SkipSymbols);
  EXPECT_EQ(vars.ExportFolder, "");  // none chosen: exports go beside the page
  ASSERT_TRUE(SaveSettings(vars, m_ini));
  // Every key is written even at its default, in a fixed section and key order, with CR LF line
  // ends.
  EXPECT_EQ(readIni(),
            "[MainOptions]\r\nItemsFilter=0\r\nEmptyDelete=0\r\nUseMSWord=0\r\nAutoSave=1\r\nDeutsch=1\r\n"
            "[HTMLOptions]\r\nViewText=1\r\nViewMeta=1\r\nViewImages=1\r\nViewValue=0\r\nViewScripts=0\r\n"
            "ViewAttributes=1\r\nViewAllElements=1\r\nHonourTranslateNo=1\r\nSkipSymbols=1\r\n"
            "[ImportExport]\r\nExportFolder=\r\n"
            "[Languages]\r\nSourceLanguage=\r\nTargetLanguage=\r\n");
}

TEST_F(SettingsTest, LanguagesAreReadAsTagsInTheirUsualCase) {
  // Pairs of stored and read values. Tags are trimmed and put in their usual case ("PT-br" becomes
  // "pt-BR"), and anything that is not a tag reads as empty.
  const std::pair<const char*, const char*> cases[] = {
      {"de", "de"}, {"PT-br", "pt-BR"}, {" zh-hant ", "zh-Hant"},
      {"", ""},     {"de_DE", ""},      {"Deutsch (de)", ""}};
  for (const auto& [stored, read] : cases) {
    SCOPED_TRACE(stored);
    // The lower-case section and key names check that lookups ignore case.
    writeIni(std::string("[languages]\r\nsourcelanguage=") + stored + "\r\nTargetLanguage=" + stored +
             "\r\n");
    TGlobalVars vars;
    LoadSettings(vars, m_ini, "/p");
    EXPECT_EQ(vars.SourceLanguage, read);
    EXPECT_EQ(vars.TargetLanguage, read);
  }
  // Removes the file so that the save below writes a new one.
  std::filesystem::remove(m_ini);
  TGlobalVars vars;
  vars.SourceLanguage = "en-GB";
  vars.TargetLanguage = "ar";
  ASSERT_TRUE(SaveSettings(vars, m_ini));
  EXPECT_NE(readIni().find("[Languages]\r\nSourceLanguage=en-GB\r\nTargetLanguage=ar\r\n"),
            std::string::npos);
  TGlobalVars again;
  LoadSettings(again, m_ini, "/p");
  EXPECT_EQ(again.SourceLanguage, "en-GB");
  EXPECT_EQ(again.TargetLanguage, "ar");
}

TEST_F(SettingsTest, FlagValuesAreReadAsProfileIntegers) {
  struct Case {
    const char* stored;
    bool itemsFilter;  // default false
    bool autoSave;     // default true
  };
  // The value is read as an integer and any nonzero value is true. Hex with 0x or 0X counts, and
  // leading digits count ("12abc" gives 12). A value with no number ("yes", "") keeps the default:
  // false for ItemsFilter, true for AutoSave.
  const Case cases[] = {{"1", true, true},     {"0", false, false},   {"2", true, true},
                        {"-1", true, true},    {"0x0", false, false}, {"0x10", true, true},
                        {"0X1f", true, true},  {"yes", false, true},  {"", false, true},
                        {"12abc", true, true}, {" 0 ", false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    // Written with bare LF line ends, so reading must accept those as well as CR LF.
    writeIni(std::string("[mainoptions]\nitemsfilter=") + c.stored + "\nAutoSave=" + c.stored + "\n");
    TGlobalVars vars;
    LoadSettings(vars, m_ini, "/p");
    EXPECT_EQ(vars.ItemsFilter, c.itemsFilter);
    EXPECT_EQ(vars.AutoSave, c.autoSave);
  }
}

TEST_F(SettingsTest, ExportFolderIsTakenAsItStands) {
  writeIni("[ImportExport]\r\nExportFolder=/data/out\r\n");
  TGlobalVars vars;
  LoadSettings(vars, m_ini, "/p");
  EXPECT_EQ(vars.ExportFolder, "/data/out");
  // 3000 characters are stored, and the read below keeps only the first 2047.
  writeIni("[ImportExport]\r\nExportFolder=" + std::string(3000, 'x') + "\r\n");
  // Reuses vars, so the check also shows that a second load replaces the earlier ExportFolder.
  LoadSettings(vars, m_ini, "/p");
  EXPECT_EQ(vars.ExportFolder.size(), 2047u);
}

// The program's own folder is what earlier versions stored when the user had chosen none.
TEST_F(SettingsTest, TheProgramFolderStoredByDefaultIsNoChoice) {
  // Only the program folder itself, with its trailing slash, counts as no choice. A folder below
  // it or above it is kept as stored, and a missing key reads as empty.
  const std::pair<const char*, const char*> cases[] = {
      {"ExportFolder=/opt/tolvane/\r\n", ""},
      {"ExportFolder=\r\n", ""},
      {"", ""},
      {"ExportFolder=/opt/tolvane/out/\r\n", "/opt/tolvane/out/"},
      {"ExportFolder=/opt/\r\n", "/opt/"},
  };
  for (const auto& [stored, chosen] : cases) {
    SCOPED_TRACE(stored);
    writeIni(std::string("[ImportExport]\r\n") + stored);
    TGlobalVars vars;
    LoadSettings(vars, m_ini, "/opt/tolvane");
    EXPECT_EQ(vars.ExportFolder, chosen);
  }
}

TEST_F(SettingsTest, SavingKeepsOtherLinesAndChangesOnlyTheKeys) {
  // Hand-written text: a comment line, spaces around '=', a key the program does not use, a blank
  // line and a section of its own.
  writeIni("; written by hand\r\n[HTMLOptions]\r\nViewText = 0\r\nOther=x\r\n\r\n[Mine]\r\nKeep=1\r\n");
  TGlobalVars vars;
  LoadSettings(vars, m_ini, "/p");
  EXPECT_FALSE(vars.ViewText);
  vars.ViewText = true;
  ASSERT_TRUE(SaveSettings(vars, m_ini));
  std::string text = readIni();
  // ViewText is rewritten in place without the spaces and Other is kept. The HTMLOptions keys that
  // were missing follow the existing lines of that section. Offset 0 shows the comment is still
  // first.
  EXPECT_EQ(text.find("; written by hand\r\n[HTMLOptions]\r\nViewText=1\r\nOther=x\r\nViewMeta=1\r\n"), 0u)
      << text;
  EXPECT_NE(text.find("[Mine]\r\nKeep=1\r\n"), std::string::npos);
  TGlobalVars again;
  LoadSettings(again, m_ini, "/p");
  EXPECT_TRUE(again.ViewText);
}

TEST_F(SettingsTest, AnUnwritableFileIsReportedAndLeftAsItWas) {
  if (::geteuid() == 0) {
    // root writes into read-only folders; a missing parent that cannot be created fails for everyone
    std::string blocked = (m_folder / "file").string();
    writeIni("");
    std::ofstream(blocked) << "x";
    m_ini = blocked + "/sub/tolvane.ini";
  } else {
    writeIni("[MainOptions]\r\nDeutsch=0\r\n");
    // With read and execute only, the existing file can still be loaded, but no new entry can be
    // made in the folder.
    std::filesystem::permissions(m_folder,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  }
  TGlobalVars vars;
  LoadSettings(vars, m_ini, "/p");
  Status status = SaveSettings(vars, m_ini);
  ASSERT_FALSE(status);
  // rfind with position 0 checks that the error starts with this text.
  EXPECT_EQ(status.error.rfind("Unable to write to " + m_ini, 0), 0u) << status.error;
}

// A socket where the file should be: it exists, and no one, root included, can open it to read.
void makeUnreadable(const std::string& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // sun_path must hold the path and its closing NUL, which the memcpy below copies.
  ASSERT_LT(path.size(), sizeof address.sun_path);
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(socket, 0);
  // bind leaves a socket entry at the path. Closing the descriptor does not remove that entry.
  EXPECT_EQ(::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  ::close(socket);
}

TEST_F(SettingsTest, AFileThatCannotBeReadIsNeverWrittenOver) {
  // Both writers target the same socket path. Each must fail the same way and leave the socket in
  // place.
  const std::pair<const char*, std::function<Status()>> writers[] = {
      {"settings", [this] { return SaveSettings(TGlobalVars{}, m_ini); }},
      {"dock layout", [this] { return docking::SaveDockLayout(m_ini, docking::DockLayout{}); }}};
  makeUnreadable(m_ini);
  for (const auto& [name, write] : writers) {
    SCOPED_TRACE(name);
    Status status = write();
    ASSERT_FALSE(status);
    // The message names the file, then gives the reason the open failed, again with the file name.
    EXPECT_EQ(status.error.rfind("Unable to write to " + m_ini + " (Cannot open file \"" + m_ini + "\": ", 0),
              0u)
        << status.error;
    struct stat info {};
    // lstat looks at the entry itself, so a socket here means the writer neither replaced nor
    // removed it.
    ASSERT_EQ(::lstat(m_ini.c_str(), &info), 0);
    EXPECT_TRUE(S_ISSOCK(info.st_mode));
  }
  TGlobalVars vars;
  // Loading reports the file it could not read, but vars still come out with the defaults.
  Status read = LoadSettings(vars, m_ini, "/p");
  EXPECT_FALSE(read);
  EXPECT_NE(read.error.find(m_ini), std::string::npos);
  EXPECT_TRUE(vars.AutoSave && vars.ViewText && !vars.ItemsFilter);  // the defaults
  EXPECT_EQ(vars.ExportFolder, "");
}

TEST_F(SettingsTest, TheSettingsAndTheDockLayoutKeepEachOthersKeys) {
  writeIni("; mine\r\n");
  TGlobalVars vars;
  LoadSettings(vars, m_ini, "/p");
  vars.ItemsFilter = true;
  docking::DockLayout layout;
  layout.editor.visible = true;
  // The order of these saves matters. The second settings save runs after the layout save, so it
  // must keep the layout keys written in between.
  ASSERT_TRUE(SaveSettings(vars, m_ini));
  ASSERT_TRUE(docking::SaveDockLayout(m_ini, layout));
  vars.ViewScripts = true;
  ASSERT_TRUE(SaveSettings(vars, m_ini));
  TGlobalVars again;
  EXPECT_TRUE(LoadSettings(again, m_ini, "/p"));
  EXPECT_TRUE(again.ItemsFilter && again.ViewScripts);
  EXPECT_EQ(docking::LoadDockLayout(m_ini), layout);
  // The hand-written comment stays first, and the settings' first section follows it directly.
  EXPECT_EQ(readIni().rfind("; mine\r\n[MainOptions]\r\n", 0), 0u);
}

TEST(SettingsFile, LiesBesideTheProgramInLowerCase) {
  std::string folder = std::filesystem::temp_directory_path().string();
  // The program file's name is replaced by tolvane.ini in lower case, whatever the case or
  // extension of the name. The temporary folder is used because it is writable.
  EXPECT_EQ(settingsFilePath(folder + "/Tolvane"), folder + "/tolvane.ini");
  EXPECT_EQ(settingsFilePath(folder + "/tolvane.bin"), folder + "/tolvane.ini");
}

TEST(SettingsFile, FallsBackToTheUserConfigFolderWhenTheProgramFolderIsReadOnly) {
  // The test relies on /usr/bin not being writable, which holds only for a user other than root.
  if (::geteuid() == 0) GTEST_SKIP() << "root can write into every folder";
  ::setenv("XDG_CONFIG_HOME", "/tmp/xdg-test", 1);
  // The fallback path is $XDG_CONFIG_HOME/tolvane/tolvane.ini.
  EXPECT_EQ(settingsFilePath("/usr/bin/tolvane"), "/tmp/xdg-test/tolvane/tolvane.ini");
}

TEST(IniFile, KeysAndSectionsIgnoreCaseAndValuesAreTrimmed) {
  // Mixes LF and CR LF line ends and sections spelled in different cases.
  IniFile file = IniFile::parse("[Sec]\nKey = value with spaces \r\n[other]\nkey=2\n");
  EXPECT_EQ(file.value("SEC", "KEY"), "value with spaces");
  EXPECT_EQ(file.value("Other", "Key"), "2");
  EXPECT_EQ(file.value("Sec", "missing"), std::nullopt);
  EXPECT_EQ(file.value("none", "Key"), std::nullopt);
  file.setValue("sec", "key", "new");
  file.setValue("Third", "A", "1");
  // text() writes CR LF. Existing keys and sections keep their spelling ("Key", "[other]"), and
  // the spelling given to setValue is used only for new ones.
  EXPECT_EQ(file.text(), "[Sec]\r\nKey=new\r\n[other]\r\nkey=2\r\n[Third]\r\nA=1\r\n");
}

}  // namespace
}  // namespace tolvane::settings
