/*
 * Keeps one replaceable factory, built on first use, and calls it anew for each rules part.
 */
#include "editor/document/rules_part.h"

namespace {
RulesPartFactory& factory()
{
    static RulesPartFactory f;
    return f;
}
}  // namespace

void SetRulesPartFactory(RulesPartFactory f) { factory() = std::move(f); }

std::unique_ptr<CRulesPart> MakeRulesPart()
{
    if (!factory())
        return nullptr;
    return factory()();
}
