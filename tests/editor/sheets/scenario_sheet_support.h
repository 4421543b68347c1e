#pragma once
// The scenario sheet's fixture: a document with a map and customised players (eight of them),
// and rules lists the fake rules part fills the pop-ups from: three governments, four eras, six
// difficulty levels, a barbarian race and three playable races, three land units and a ship,
// five advances.
#include "editor/players/player_data.h"
#include "tests/editor/sheets/sheet_test_support.h"

class ScenarioSheetFixture : public SheetTest
{
protected:
    ScenarioSheetFixture()
    {
        rules().names[FOURCC_GOVT] = {"Despotism", "Monarchy", "Republic"};
        rules().names[FOURCC_ERAS] = {"Ancient", "Middle Ages", "Industrial", "Modern"};
        rules().names[FOURCC_DIFF] = {"Chieftain", "Warlord", "Regent", "Monarch", "Emperor", "Deity"};
        rules().names[FOURCC_TECH] = {"Bronze Working", "Masonry", "Alphabet", "Writing", "Currency"};
        rules().counts[FOURCC_GOVT] = 3;
        rules().counts[FOURCC_ERAS] = 4;
        rules().counts[FOURCC_DIFF] = 6;
        rules().counts[FOURCC_TECH] = 5;
        rules().addRace("Barbarians");
        m_nRomans = rules().addRace("Romans", "Caesar", 3);
        m_nGreeks = rules().addRace("Greeks", "Alexander", 5);
        m_nCelts = rules().addRace("Celts", "Brennus", 7);
        rules().races[size_t(m_nGreeks)].setFreeTech(0, 2);
        m_nWarrior = rules().addUnit("Warrior");
        m_nSettler = rules().addUnit("Settler");
        rules().addUnit("Galley", TRIAD_SEA);
        m_nWorker = rules().addUnit("Worker");
        newMap();
        doc().UseMap(TRUE);
        doc().UseCustomPlayerData(TRUE);
        doc().GetVersionInfo().setTitle("Old title");
        world().setNumPlayers(8);
        players().ResetPlayers(8, TRUE);
        doc().ClearModifiedFlags();
    }

    CPlayerData& players() { return doc().GetPlayerData(); }

    int m_nRomans = -1, m_nGreeks = -1, m_nCelts = -1;
    int m_nWarrior = -1, m_nSettler = -1, m_nWorker = -1;
};
