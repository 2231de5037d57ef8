(function () {
    if (window.__mfarm_engage__)
        return;
    window.__mfarm_engage__ = true;
    function step() {
        var amount = Math.random() * 300 + 50;
        if (Math.random() > 0.8)
            amount = -amount;
        window.scrollBy({ top: amount, left: 0, behavior: 'smooth' });
        setTimeout(step, Math.random() * 4000 + 2000);
    }
    setTimeout(step, 3000);
})();
