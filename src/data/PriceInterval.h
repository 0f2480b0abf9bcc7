#pragma once
// PriceInterval: the price range of a catalogue skin, in the balance's money units.
struct PriceInterval {
    float MinPrice = 0;
    float MaxPrice = 0;
};
