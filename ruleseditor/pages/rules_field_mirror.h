#pragma once
// How a field row names the page member it exchanges: a plain member (RulesMirror<&P::m_nWidth>)
// or one element of a member array (RulesMirrorAt<&P::m_anBenefits, 2>), both as a plain
// function a constant row can hold.
#include <cstddef>

template <class T>
struct SRulesMemberOf;
template <class Class, class Value>
struct SRulesMemberOf<Value Class::*>
{
    using Page = Class;
    using Type = Value;
};

template <auto pMember>
typename SRulesMemberOf<decltype(pMember)>::Type& RulesMirror(typename SRulesMemberOf<decltype(pMember)>::Page& page)
{
    return page.*pMember;
}

template <auto pArray, std::size_t i>
auto& RulesMirrorAt(typename SRulesMemberOf<decltype(pArray)>::Page& page)
{
    static_assert(i < sizeof(page.*pArray) / sizeof((page.*pArray)[0]), "an element off the array");
    return (page.*pArray)[i];
}
