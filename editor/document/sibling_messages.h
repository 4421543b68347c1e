#pragma once
// The message ids the parts of a scenario send one another (QuerySiblings), and those the
// scenario and tile pages send their own property sheet. The sibling ids share their numbers with
// some command ids but never travel the command route. Each message carries a CMessageData;
// what it holds and who answers is the answering part's business.
//
// A query is answered with 1 by the one owner of its code; a notification is answered with 0 by
// every part that acts on it, so that all of them see it.

enum ESiblingMessages : unsigned int
{
    SIBMSG_SETNUMPLAYERS = 0x8007,           // WMAP, new player count, 0
    SIBMSG_VALIDATEGOODS = 0x8009,           // GOOD, -1, BOOL redraw; the world ends it with 1
    SIBMSG_FILLTEAMCOLORCOMBO = 0x800A,      // LEAD, -1, combo box
    SIBMSG_RESETPLAYERS = 0x800B,            // LEAD, new count, the players page's working array
    SIBMSG_PLAYABLERACESCHANGED = 0x800C,    // GAME, -1, GameInfo*; the players page ends it with 1
    SIBMSG_VALIDATERACES = 0x800D,           // GAME, -1, 0
    SIBMSG_RECORDADDED = 0x800E,             // the grown record type, -1, 0
    SIBMSG_FILLTRADABLEGOODSCOMBO = 0x800F,  // GOOD, -1, combo box (item data = good index)
    SIBMSG_FILLCOMBO = 0x8010,               // record type, -1, combo box (entry k is record k)
    SIBMSG_FILLUNITCLASSCOMBO = 0x8011,      // PRTO, unit class, combo box
    SIBMSG_FILLBARBARIANCOMBO = 0x8012,      // RACE, -1, combo box
    SIBMSG_FILLRACECOMBO = 0x8013,           // RACE, playable only, combo box
    SIBMSG_FILLPARTCOMBO = 0x8014,           // RULE, -1, combo box
    SIBMSG_FILLTERRAINCHANGECOMBO = 0x8015,  // TFRM, -1, combo box
    SIBMSG_RESOURCEREMOVED = 0x8016,         // GOOD, good, 0
    SIBMSG_RESOURCEADDED = 0x8017,           // GOOD, good, 0
    SIBMSG_UNITCLASSCHANGED = 0x8018,        // PRTO, unit type, new class 0..2
    SIBMSG_SETNUMPARTTYPES = 0x801A,         // RULE, -1, new count
    SIBMSG_RECORDDELETED = 0x801B,           // record type, deleted index, 0
    SIBMSG_GETICONS = 0x801C,                // GOOD, TECH or PRTO, icon index, CSprite**
    SIBMSG_FILLLIST = 0x801D,                // record type, -1, list box
    SIBMSG_FILLUNITCLASSLIST = 0x801E,       // PRTO, unit class, list box
    SIBMSG_FILLRACELIST = 0x801F,            // RACE, playable only, list box
    SIBMSG_FILLPARTLIST = 0x8020,            // RULE, -1, list box
    SIBMSG_GETCOUNT = 0x8021,                // record or section type, -1, int*
    SIBMSG_GETDEFAULT = 0x8022,              // GOVT, -1, int*
    SIBMSG_GETDATA = 0x8023,                 // type, index, void**
    SIBMSG_FINDRESOURCEUSER = 0x8024,        // GOOD, good, CString*
    SIBMSG_FINDUNITUSER = 0x8025,            // PRTO, unit type, CString*
};

enum ESheetMessages : unsigned int
{
    SHEETMSG_HASCUSTOMPLAYERDATA = 0x8001,  // does the document have customised players?
    SHEETMSG_HASMAP = 0x8002,               // does the document have a map?
    SHEETMSG_MODIFIED = 0x8003,             // a page's change (data 1128) or its withdrawal (1133)
    SHEETMSG_PREPAREUNDO = 0x8004,          // a page became active: one undo step unless pending
};
