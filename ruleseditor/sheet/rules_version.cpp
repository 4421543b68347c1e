/*
 * Folds a major and minor number into one float, so that versions compare as plain numbers.
 */
#include "ruleseditor/sheet/rules_version.h"

#include "gamedata/scenarioversioninfo.h"

float RulesVersionValue(unsigned int nMajor, unsigned int nMinor)
{
    // The minor number counts hundredths: 4 and 1 give 4.01, 4 and 10 give 4.1.
    return static_cast<float>(nMajor) + static_cast<float>(nMinor) / 100.0f;
}

float RulesVersionValue(const ScenarioVersionInfo& version)
{
    // Not getVersion(): it answers in double precision.
    return RulesVersionValue(version.getMajorVersion(), version.getMinorVersion());
}

bool RulesVersionBefore(const ScenarioVersionInfo& version, unsigned int nMajor, unsigned int nMinor)
{
    return RulesVersionValue(version) < RulesVersionValue(nMajor, nMinor);
}
