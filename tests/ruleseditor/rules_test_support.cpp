/*
 * Runs the rules sheet's Save and Load on bytes held in memory. RulesDocument owns a document with
 * the sheet as its rules part and passes the bytes through one temporary file, which each save or
 * load overwrites. A load is a single Load call, while loadAll repeats it and steps over sections
 * the sheet declines. ListSections walks the same layout without the sheet, so a test can check
 * the structure of a save independently.
 */
#include "tests/ruleseditor/rules_test_support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "gamedata/scenarioversioninfo.h"
#include "platform/cocoa/nspopupbutton.h"
#include "ruleseditor/sheet/install_rules_sheet.h"

TempFile::TempFile() : m_folder("orv3_rules_test"), m_path(m_folder.file("rules.qsx")) {}

TempFile::~TempFile() = default;

void TempFile::write(const std::string& bytes) const
{
    std::ofstream out(m_path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::string TempFile::read() const
{
    std::ifstream in(m_path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::unique_ptr<CStdioFile> TempFile::openForReading() const
{
    auto pFile = std::make_unique<CStdioFile>();
    if (!pFile->Open(m_path.c_str(), CFile::modeRead | CFile::typeBinary))
        ADD_FAILURE() << "cannot open " << m_path;
    return pFile;
}

std::unique_ptr<CStdioFile> TempFile::openForWriting() const
{
    auto pFile = std::make_unique<CStdioFile>();
    if (!pFile->Open(m_path.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeBinary))
        ADD_FAILURE() << "cannot create " << m_path;
    return pFile;
}

TestCombo::TestCombo() : m_pPopUp(new NSPopUpButton)
{
    // The combo box works on the pop-up made here, which this class keeps and releases itself.
    m_combo.Attach(m_pPopUp);
}

TestCombo::~TestCombo()
{
    // Detached first, so that the combo box does not refer to the pop-up once it is released.
    m_combo.Detach();
    m_pPopUp->release();
}

std::vector<std::string> TestCombo::titles() const
{
    std::vector<std::string> titles;
    for (int i = 0; i < m_combo.GetCount(); ++i)
    {
        CString strTitle;
        m_combo.GetLBText(i, strTitle);
        titles.emplace_back(strTitle);
    }
    return titles;
}

std::vector<int> TestCombo::itemData() const
{
    std::vector<int> data;
    for (int i = 0; i < m_combo.GetCount(); ++i)
        data.push_back(static_cast<int>(m_combo.GetItemData(i)));
    return data;
}

RulesDocument::RulesDocument()
{
    // Has to come before the document is asked for its rules, or the cast below would not find the
    // rules sheet.
    InstallRulesSheet();
    m_pDoc = std::make_unique<COrv3EditDoc>();
    m_pDoc->SetTempFolder(CString(m_undoFolder.path().c_str()));
    m_pSheet = dynamic_cast<CPropSheetRules*>(m_pDoc->GetRules());
    if (m_pSheet == nullptr)
        ADD_FAILURE() << "the document holds no rules sheet";
    else
        m_pSheet->OnNewDocument();
}

RulesDocument::~RulesDocument()
{
    // The document goes before the factory is cleared, and m_pSheet must not be used from here on.
    // Clearing the factory keeps this setup from reaching the next test.
    m_pDoc.reset();
    SetRulesPartFactory(nullptr);
}

std::string RulesDocument::save(uint32_t dwRules)
{
    {
        std::unique_ptr<CStdioFile> pFile = m_file.openForWriting();
        m_pSheet->Save(*pFile, CScenarioChunk(dwRules));
        // Closed before the file is read back, so that buffered bytes have reached it.
        pFile->Close();
    }
    return m_file.read();
}

ESectionLoad RulesDocument::load(const std::string& bytes, unsigned major, unsigned minor, uint32_t dwRules,
                                 long* pnPosition)
{
    m_file.write(bytes);
    std::unique_ptr<CStdioFile> pFile = m_file.openForReading();
    ScenarioVersionInfo version;
    version.setVersion(major, minor);
    const ESectionLoad eResult = m_pSheet->Load(*pFile, CScenarioChunk(dwRules), &version);
    // Taken before Close, after which the stream has no position to ask for.
    if (pnPosition != nullptr)
        *pnPosition = std::ftell(pFile->m_pStream);
    pFile->Close();
    return eResult;
}

ESectionLoad RulesDocument::loadAll(const std::string& bytes, unsigned major, unsigned minor)
{
    m_file.write(bytes);
    std::unique_ptr<CStdioFile> pFile = m_file.openForReading();
    FILE* pfiFile = pFile->m_pStream;
    ScenarioVersionInfo version;
    version.setVersion(major, minor);
    ESectionLoad eResult = SECTIONLOAD_DECLINED;
    while (eResult == SECTIONLOAD_DECLINED)
    {
        // On a decline the file must stand at the section's tag, because the next eight bytes are
        // taken as tag and count.
        eResult = m_pSheet->Load(*pFile, CScenarioChunk(CScenarioChunk::SUBCHUNK_ALL), &version);
        if (eResult != SECTIONLOAD_DECLINED)
            break;
        // A section nobody reads: its tag, its count, its records by their lengths.
        unsigned char head[8];
        if (std::fread(head, 1, 8, pfiFile) != 8)
            eResult = SECTIONLOAD_END;
        // Little-endian: bytes 2C 01 00 00 give 300. A count of 0 skips no records, and the next
        // Load starts right after the header.
        const int32_t nCount = int32_t(uint32_t(head[4]) | uint32_t(head[5]) << 8 | uint32_t(head[6]) << 16 |
                                       uint32_t(head[7]) << 24);
        for (int32_t i = 0; eResult == SECTIONLOAD_DECLINED && i < nCount; ++i)
        {
            unsigned char length[4];
            // The length does not include its own four bytes. Seeking past the end of a file can
            // succeed, so the position is also compared with the number of bytes; a record that
            // runs over ends the loop with SECTIONLOAD_END.
            if (std::fread(length, 1, 4, pfiFile) != 4 ||
                std::fseek(pfiFile, long(uint32_t(length[0]) | uint32_t(length[1]) << 8 | uint32_t(length[2]) << 16 |
                                         uint32_t(length[3]) << 24),
                           SEEK_CUR) != 0)
                eResult = SECTIONLOAD_END;
            else if (std::ftell(pfiFile) > long(bytes.size()))
                eResult = SECTIONLOAD_END;
        }
    }
    pFile->Close();
    return eResult;
}

std::vector<SectionSummary> ListSections(const std::string& bytes)
{
    std::vector<SectionSummary> sections;
    size_t at = 0;
    const auto word = [&](size_t pos) {
        uint32_t v = 0;
        // Without the cast to unsigned char, a byte of 0x80 or more could be sign-extended and set
        // all the higher bits.
        for (int i = 0; i < 4; ++i)
            v |= uint32_t(static_cast<unsigned char>(bytes[pos + i])) << (8 * i);
        return v;
    };
    while (at + 8 <= bytes.size())
    {
        SectionSummary section{bytes.substr(at, 4), 0};
        at += 4;
        // In this section two words stand between tag and count, so the count is at offset 12 from
        // the tag instead of 4.
        if (section.tag == "CULT")
            at += 8;
        section.count = static_cast<int32_t>(word(at));
        at += 4;
        // Steps over the length and the record: a length of 10 moves on by 14.
        for (int32_t i = 0; i < section.count && at + 4 <= bytes.size(); ++i)
            at += 4 + word(at);
        sections.push_back(section);
    }
    // Bytes left over and a length pointing past the end both show here as a mismatch; the list is
    // returned either way.
    EXPECT_EQ(at, bytes.size()) << "the sections do not chain to the end of the file";
    return sections;
}

void LinkRulesPageArt()
{
#ifdef ORV3_SAMPLEDATA_DIR
    namespace fs = std::filesystem;
    const fs::path art = fs::path(ORV3_SAMPLEDATA_DIR) / "Art";
    std::error_code ec;
    // A real folder, since a link is placed inside it. Errors go to ec and are ignored, so a
    // second call finds the links in place and changes nothing.
    fs::create_directories("Art/Units", ec);
    fs::create_symlink(art / "resources.pcx", "Art/resources.pcx", ec);
    fs::create_symlink(art / "Units" / "units_32.pcx", "Art/Units/units_32.pcx", ec);
    fs::create_directory_symlink(art / "tech chooser", "Art/tech chooser", ec);
    fs::create_directory_symlink(art / "Terrain", "Art/Terrain", ec);
#endif
}
