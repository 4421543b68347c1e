#include "ruleseditor/pages/rules_number_fields.h"

#include <deque>

const char* RulesKeptText(std::string text)
{
    // A deque never moves what it holds when it grows.
    static std::deque<std::string> kept;
    return kept.emplace_back(std::move(text)).c_str();
}
