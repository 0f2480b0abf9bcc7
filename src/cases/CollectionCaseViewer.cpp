/*
 * Copies one page's figures into the row's widgets, skipping those the layout left unset.
 */
#include "cases/CollectionCaseViewer.h"

#include <string>

void CollectionCaseViewer::Show(const CollectionPage& page) {
    if (_picture) _picture->sprite = page.source->CaseSprite;
    if (_name) _name->SetText(page.source->CaseName);
    if (_count) _count->SetText(std::to_string(page.received) + " / " + std::to_string(page.Total()));
    if (_bar) {
        _bar->SetRange(0, static_cast<float>(page.Total() > 0 ? page.Total() : 1));
        _bar->SetValueWithoutNotify(static_cast<float>(page.received));
    }
    // An empty page also has received equal to total, 0 and 0, but must not be marked complete.
    if (_complete) _complete->SetActive(page.Total() > 0 && page.received == page.Total());
}
