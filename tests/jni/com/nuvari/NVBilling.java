package com.nuvari;

import static com.nuvari.BridgeCheck.note;

// A store that has one of each result waiting.
public final class NVBilling {
    public static void init(String publicKey) { note(publicKey); }
    public static void loadProducts(String productIds) { note(productIds); }
    public static boolean buyProduct(String productId) { note(productId); return productId.equals("coins"); }
    public static void restoreProducts() { note(); }
    public static String productPrice(String productId) { note(productId); return "£1"; }
    public static String productTitle(String productId) { note(productId); return null; }
    public static void consumeProduct(String token) { note(token); }
    public static void acknowledgePurchase(String token) { note(token); }

    public static void processMessages() {
        note();
        nvbillingProductPurchaseSuccess("coins", "token 1", "receipt 1", "signature 1");
        nvbillingProductPurchaseRestored("removeads", "token 2", "receipt 2", "signature 2");
        nvbillingProductPurchaseFailure(null, 7);
    }

    static native void nvbillingProductPurchaseSuccess(String productId, String token, String receipt, String signature);
    static native void nvbillingProductPurchaseRestored(String productId, String token, String receipt, String signature);
    static native void nvbillingProductPurchaseFailure(String productId, int errorCode);
}
