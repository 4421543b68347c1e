#pragma once
// The free sample rules: the pages' built-in lists (experience levels, difficulty levels,
// espionage missions, world sizes, terrain types, worker jobs, general settings) plus a small
// invented set for the lists a new document leaves empty, written as the default rules file by
// the editor's own document save.
#include <string>

class CPropSheetRules;

// Fills a sheet that holds a new document's built-in records with the sample: every list that
// starts empty, the terrain types' yields, jobs and allowed goods, and the general settings'
// population levels, culture levels and unit slots. Throws std::runtime_error when the sample
// names a record it does not define (a fault of the sample's own tables).
void FillSampleRules(CPropSheetRules& sheet);

// How many records the sample defines in the lists it fills from nothing.
struct SampleRulesCounts
{
    int eras = 0;
    int advances = 0;
    int goods = 0;
    int governments = 0;
    int races = 0;  // the barbarian race included
    int unitTypes = 0;
    int improvements = 0;  // improvements, wonders and small wonders
    int citizenTypes = 0;
    int culturalOpinions = 0;
};
SampleRulesCounts CountSampleRules();

// The default rules file, and the note beside it that marks it as the sample's own.
extern const char* const kSampleRulesFile;
extern const char* const kSampleRulesNote;
// The number of tribe names of the barbarian race (as many as the races page asks for).
constexpr int kSampleTribeNames = 76;

enum class RulesWriteResult
{
    Written,
    // <folder> holds a default rules file this tool did not write (the game's, or one the user
    // saved over the sample): left as it is.
    LeftForeignRules,
    Failed,
};

// Writes <folder>/orv3mod.qsx (version and rules sections only), the rules identity file
// "orv3id.mb" beside it and the note. It works in <folder> as the editor does in its own: the
// pages load their icon sheets from <folder>/Art. Any alert raised on the way fails the run.
// The current folder is changed to <folder>.
RulesWriteResult writeSampleRules(const std::string& folder, std::string& message);
