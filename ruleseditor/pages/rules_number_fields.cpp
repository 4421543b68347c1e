#include "ruleseditor/pages/rules_number_fields.h"

#include <deque>

const char* RulesKeptText(std::string text)
{
    // A deque never moves what it holds when it grows.
    static std::deque<std::string> kept;
    return kept.emplace_back(std::move(text)).c_str();
}

std::string RulesFieldLabel(const char* label, int nLow, int nHigh)
{
    std::string text = label;
    const std::size_t at = text.find("{}");
    if (at != std::string::npos)
        text.replace(at, 2, std::to_string(nLow) + " to " + std::to_string(nHigh));
    return text;
}
