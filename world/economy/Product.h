#pragma once

// A product of the world's "Production" section: what lands yield. Each unit of a product credits
// Output units of its resource, the resource whose identifier is the product node's type. A product
// whose type names no resource has none and credits nothing.

#include "world/economy/Supply.h"

class Resource;

class Product : public Supply
{
public:
    explicit Product(const Node* node);

    Resource* GetResource() const { return resource; }
    u16 GetCost() const { return cost; }
    u16 GetAvgQuantity() const { return avgQuantity; }
    u16 GetOutput() const { return output; }

private:
    Resource* resource = nullptr;
    u16 cost = 0;
    u16 avgQuantity = 0;
    u16 output = 1;
};
