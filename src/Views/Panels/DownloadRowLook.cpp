/*
 * Turns a download's status into plain data for its row, and a button's action into its symbol and
 * tint. A caller asks for the look once, then looks up the symbol and tint of each action it
 * lists, in the order listed. Nothing is kept between calls, so a changed status needs a fresh
 * look.
 */
#include "Views/Panels/DownloadRowLook.h"

#include "Views/Kit/Palette.h"

DownloadRowLook DownloadRowLook::of(DownloadStatus status) {
    switch (status) {
    case DownloadStatus::downloading:
        return {"arrow.down.doc.fill",
                Palette::systemBlue,
                false,
                Line::progress,
                {Action::pause, Action::cancel}};
    case DownloadStatus::paused:
        return {"arrow.down.doc.fill",
                Palette::systemOrange,
                false,
                Line::progress,
                {Action::resume, Action::cancel}};
    case DownloadStatus::completed:
        return {"doc.text.fill", Palette::systemGreen, false, Line::size, {Action::reveal}};
    case DownloadStatus::failed:
        // Failed is the one state that sets alertName; like cancelled, it offers no buttons.
        return {"exclamationmark.triangle.fill", Palette::systemRed, true, Line::size, {}};
    case DownloadStatus::cancelled:
        return {"xmark.doc.fill", Palette::systemRed, false, Line::size, {}};
    }
    // Reached when the value matches no enumerator; such a row looks like a cancelled one.
    return {"xmark.doc.fill", Palette::systemRed, false, Line::size, {}};
}

std::string_view DownloadRowLook::symbolOf(Action action) {
    switch (action) {
    case Action::pause:
        return "pause.circle.fill";
    case Action::resume:
        return "play.circle.fill";
    case Action::cancel:
        return "xmark.circle.fill";
    case Action::reveal:
        return "folder.circle.fill";
    }
    return "";
}

Gdk::RGBA DownloadRowLook::tintOf(Action action) {
    switch (action) {
    case Action::pause:
        return Palette::systemOrange;
    case Action::resume:
        return Palette::systemGreen;
    case Action::cancel:
        return Palette::systemRed;
    case Action::reveal:
        return Palette::systemBlue;
    }
    return Palette::systemBlue;
}
