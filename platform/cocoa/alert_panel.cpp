/*
 * Runs modal alerts through one replaceable answerer. NSRunAlertPanel packs its titles into a
 * request, NSRunAlertPanelRequest settles the buttons, calls the answerer and bounds its index,
 * and the first then turns that index into a Cocoa code.
 */
#include "platform/cocoa/alert_panel.h"

#include <cstdio>
#include <utility>

namespace {

NSAlertAnswerer& currentAnswerer()
{
    // Built on first use, so an answerer can be installed even during static initialisation.
    static NSAlertAnswerer answerer;
    return answerer;
}

// A count rather than a flag: when a nested panel ends, the outer one still reads as running.
int runningDepth = 0;

int defaultAnswer(const NSAlertPanelRequest& request)
{
    fprintf(stderr, "Alert \"%s\": %s [%s]\n", request.title.c_str(), request.message.c_str(),
            request.buttons.empty() ? "" : request.buttons[0].c_str());
    return 0;
}

} // namespace

NSAlertAnswerer NSSetAlertAnswerer(NSAlertAnswerer answerer)
{
    NSAlertAnswerer previous = std::move(currentAnswerer());
    currentAnswerer() = std::move(answerer);
    return previous;
}

bool NSAlertPanelIsRunning()
{
    return runningDepth > 0;
}

int NSRunAlertPanelRequest(const NSAlertPanelRequest& request)
{
    // The answerer gets this adjusted copy, so its index refers to the one to three buttons kept
    // here.
    NSAlertPanelRequest panel = request;
    if (panel.buttons.empty())
        panel.buttons.push_back("OK");
    if (panel.buttons.size() > 3)
        panel.buttons.resize(3);

    // Copied so that an answerer that replaces itself while it runs stays alive until it returns.
    NSAlertAnswerer answerer = currentAnswerer();
    ++runningDepth;
    int pressed = answerer ? answerer(panel) : defaultAnswer(panel);
    --runningDepth;
    if (pressed < 0 || pressed >= static_cast<int>(panel.buttons.size()))
        pressed = 0;
    return pressed;
}

int NSRunAlertPanel(const char* title, const char* message, const char* defaultButton,
                    const char* alternateButton, const char* otherButton, NSAlertIcon icon)
{
    NSAlertPanelRequest request;
    request.title = title != nullptr ? title : "";
    request.message = message != nullptr ? message : "";
    request.icon = icon;
    // Which Cocoa answer each shown button gives, in the order shown.
    int answers[3];
    int count = 0;
    const char* given[3] = {defaultButton, alternateButton, otherButton};
    const int codes[3] = {NSAlertDefaultReturn, NSAlertAlternateReturn, NSAlertOtherReturn};
    for (int i = 0; i < 3; ++i)
    {
        if (given[i] == nullptr || given[i][0] == '\0')
            continue;
        request.buttons.push_back(given[i]);
        answers[count++] = codes[i];
    }
    if (count == 0)
    {
        request.buttons.push_back("OK");
        answers[count++] = NSAlertDefaultReturn;
    }
    int pressed = NSRunAlertPanelRequest(request);
    // The index is already within the buttons shown. With an empty alternate title, the buttons
    // are default and other, so index 1 gives NSAlertOtherReturn.
    return answers[pressed];
}
