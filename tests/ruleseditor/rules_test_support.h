#pragma once
// What the rules tests share: scenario bytes built by code, temporary files read and written
// through CStdioFile, and a document whose rules part is the rules sheet.
#include <cstdint>
#include <memory>
#include <string>

#include "editor/document/orv3edit_doc.h"
#include "framework/core/stdio_file.h"
#include "framework/ui/combo_box.h"
#include "ruleseditor/sheet/prop_sheet_rules.h"
#include "tests/support/byte_builder.h"
#include "tests/support/working_folder.h"

// A file in a fresh temporary folder, removed with it.
class TempFile
{
public:
    TempFile();
    ~TempFile();
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    const std::string& path() const { return m_path; }
    void write(const std::string& bytes) const;
    std::string read() const;
    // The file opened through the framework, for reading or (created empty) for writing.
    std::unique_ptr<CStdioFile> openForReading() const;
    std::unique_ptr<CStdioFile> openForWriting() const;

private:
    TestFolder m_folder;
    std::string m_path;
};

// A pop-up of the platform layer behind a CComboBox, as the rules window would attach one.
class TestCombo
{
public:
    TestCombo();
    ~TestCombo();
    TestCombo(const TestCombo&) = delete;
    TestCombo& operator=(const TestCombo&) = delete;

    CComboBox& combo() { return m_combo; }
    std::vector<std::string> titles() const;
    std::vector<int> itemData() const;

private:
    class NSPopUpButton* m_pPopUp;
    CComboBox m_combo;
};

// A document whose rules part is the rules sheet, reset to a new document's rules.
struct RulesDocument
{
    RulesDocument();
    ~RulesDocument();

    CPropSheetRules& sheet() { return *m_pSheet; }
    // The rules sections of word 0 as Save writes them.
    std::string save(uint32_t dwRules = CScenarioChunk::SUBCHUNK_ALL);
    // One Load call of the document's loop over these bytes, with the version major.minor;
    // *pnPosition gets where the file stood afterwards.
    ESectionLoad load(const std::string& bytes, unsigned major = 3, unsigned minor = 8,
                      uint32_t dwRules = CScenarioChunk::SUBCHUNK_ALL, long* pnPosition = nullptr);

    // The document's loop over bytes of rules sections alone: the sheet reads, and a section it
    // declines is passed over by its lengths, up to the end of the file or a refusal.
    ESectionLoad loadAll(const std::string& bytes, unsigned major = 3, unsigned minor = 8);

    // The document's snapshot folder: each showing of the sheet is an undo step.
    TestFolder m_undoFolder{"orv3_rules_undo"};
    std::unique_ptr<COrv3EditDoc> m_pDoc;
    CPropSheetRules* m_pSheet = nullptr;
    TempFile m_file;
};

// The sections of a rules save: tag and count of each, in file order (records skipped by their
// lengths; the culture section's two words too).
struct SectionSummary
{
    std::string tag;
    int32_t count;
};
std::vector<SectionSummary> ListSections(const std::string& bytes);

// The icon sheets the goods, unit types and advances pages load at their first reset, linked into
// the working folder from the sample art the build wrote (for tests that work in a folder of
// their own).
void LinkRulesPageArt();
