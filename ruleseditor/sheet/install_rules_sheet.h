#pragma once
// Makes every document from now on hold the rules sheet as its rules part (the program's main
// and the rules tests call it before the first document is made).
void InstallRulesSheet();
