/*
 * Stands in as target, delegate and validator at once, so a test can see what a control sent and
 * in what order. Actions arrive through performSelector and go to messages with their sender,
 * while most delegate calls append a line to log. The public flags validates and allowsTab set the
 * answers given back, and a test may change them between steps. Tests clear log themselves when
 * they want only what follows.
 */
#pragma once
// A target and delegate that records every message it gets, for the model's tests.
#include <string>
#include <vector>

#include "platform/cocoa/nscontrol.h"
#include "platform/cocoa/nsmenu.h"
#include "platform/cocoa/nstableview.h"
#include "platform/cocoa/nstabview.h"
#include "platform/cocoa/nstextview.h"
#include "platform/cocoa/nstoolbar.h"

class Recorder : public NSObject,
                 public NSControlTextEditingDelegate,
                 public NSTextDelegate,
                 public NSTabViewDelegate,
                 public NSTableViewDelegate,
                 public NSMenuValidation,
                 public NSToolbarItemValidation
{
public:
    struct Message
    {
        std::string selector;
        // Kept as a plain pointer without a retain, so it is good for use only while the sender
        // lives.
        NSObject* sender;
    };
    std::vector<Message> messages;
    std::vector<std::string> log;  // delegate messages, with what they saw
    bool validates = true;
    bool allowsTab = true;

    // Every selector but "unknown:" is taken, which gives tests one action that finds no receiver
    // here.
    bool respondsToSelector(const SEL& selector) const override { return selector != "unknown:"; }
    bool performSelector(const SEL& selector, NSObject* sender) override
    {
        if (selector == "unknown:")
            return false;
        messages.push_back({selector, sender});
        return true;
    }

    void controlTextDidChange(const NSNotification& n) override { log.push_back("textDidChange"); }
    void controlTextDidEndEditing(const NSNotification& n) override { log.push_back("textDidEndEditing"); }
    void textDidChange(const NSNotification& n) override { log.push_back("textViewDidChange"); }
    bool tabViewShouldSelectTabViewItem(NSTabView* tab, NSTabViewItem* item) override
    {
        log.push_back("should " + item->identifier());
        return allowsTab;
    }
    void tabViewWillSelectTabViewItem(NSTabView* tab, NSTabViewItem* item) override
    {
        // The index is read during the call, so the line shows whether the old selection still
        // stands: "will three from 0".
        log.push_back("will " + item->identifier() + " from " + std::to_string(tab->indexOfSelectedTabViewItem()));
    }
    void tabViewDidSelectTabViewItem(NSTabView* tab, NSTabViewItem* item) override
    {
        log.push_back("did " + item->identifier() + " now " + std::to_string(tab->indexOfSelectedTabViewItem()));
    }
    // Row 99 is the one row refused, and a refusal leaves no line in log.
    bool tableViewShouldSelectRow(NSTableView*, NSInteger row) override { return row != 99; }
    void tableViewSelectionDidChange(const NSNotification&) override { log.push_back("selectionDidChange"); }
    bool validateMenuItem(NSMenuItem* item) override
    {
        log.push_back("validate " + item->title());
        return validates;
    }
    bool validateToolbarItem(NSToolbarItem* item) override { return validates; }

    size_t count(const std::string& selector) const
    {
        size_t n = 0;
        // The comparison adds 1 for a match and 0 otherwise.
        for (const Message& m : messages)
            n += m.selector == selector;
        return n;
    }
};
