#pragma once
// The file version as the rules pages' fix-ups compare it: major + minor / 100 in single
// precision, on both sides of the comparison. A file of exactly a threshold's version is left
// alone (the comparison is strict); computing one side in double precision would not be: 2.1f is
// below 2.1.
class ScenarioVersionInfo;

float RulesVersionValue(unsigned int nMajor, unsigned int nMinor);
float RulesVersionValue(const ScenarioVersionInfo& version);
// TRUE when the file's version is below major.minor, so that sections of that file lack the
// data the version added.
bool RulesVersionBefore(const ScenarioVersionInfo& version, unsigned int nMajor, unsigned int nMinor);
