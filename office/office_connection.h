#pragma once

#include <QString>
#include <QStringList>
#include <com/sun/star/frame/XDesktop2.hpp>
#include <com/sun/star/uno/XComponentContext.hpp>

// How the helper reaches the user's office.
struct ConnectionSettings {
    // The name of the office's pipe acceptor; one per user, so two users never share an office.
    QString pipe;
    // How long to wait for an office that the helper started to open its acceptor.
    int startWaitMs = 60000;
    // Whether the helper may start the office when none answers on the pipe.
    bool mayStart = true;
    // Extra arguments for an office that the helper starts (a private profile, headless for tests).
    QStringList officeArguments;
};

// The default pipe of this user.
QString DefaultPipeName();

// The local UNO context of the helper, from the office's own URE; throws when the URE cannot start.
css::uno::Reference<css::uno::XComponentContext> LocalContext();

// The office's desktop: the office that listens on the pipe, or one started visible with an acceptor
// on it. Null when none can be reached in time. The helper never ends an office.
css::uno::Reference<css::frame::XDesktop2> ConnectToOffice(const ConnectionSettings& settings);
