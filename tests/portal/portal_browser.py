#!/usr/bin/python3
"""Drives the supplier's page in headless Chromium as a supplier does.

    portal_browser.py LINK SCREENSHOT PRICE [PRICE...]

Opens the link, types a unit price (and an offered quantity) into the first materials, the
delivery term and a payment condition, saves, opens the link again and checks that the draft was
kept, saves pictures of the page (desktop, and a phone's width beside it as *_celular.png), then
finishes. Prints, as JSON, what the page showed: each
item's typed price and total, the quotation total, and whether the page was locked afterwards.
"""
import json
import sys

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.support import expected_conditions
from selenium.webdriver.support.select import Select
from selenium.webdriver.support.ui import WebDriverWait


def browser():
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for argument in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
                     "--window-size=1280,1800", "--lang=pt-BR"):
        options.add_argument(argument)
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)


def type_into(driver, name, text):
    box = driver.find_element(By.NAME, name)
    box.clear()
    box.send_keys(text)


def notice(driver):
    """The notice of the page a click led to. A click that sends the form may return before that
    page has loaded, and the pages the clicks are made on show no notice."""
    return WebDriverWait(driver, 30).until(expected_conditions.presence_of_element_located((By.ID, "aviso"))).text


def main():
    link, screenshot, prices = sys.argv[1], sys.argv[2], sys.argv[3:]
    driver = browser()
    try:
        driver.get(link)
        items = [box.get_attribute("value") for box in driver.find_elements(By.NAME, "item")][: len(prices)]
        assert len(items) == len(prices), "fewer materials than prices"
        for item, price in zip(items, prices):
            type_into(driver, "valor_unitario_" + item, price)
            type_into(driver, "quantidade_compra_" + item, "10")
            for other in ("percentual_icms_", "valor_imposto_", "valor_icms_st_", "valor_desconto_", "valor_acrescimo_"):
                type_into(driver, other + item, "0")
        type_into(driver, "prazo_entrega", "12")
        Select(driver.find_element(By.NAME, "id_condicao_pagamento_compra")).select_by_index(1)
        driver.find_element(By.ID, "salvar").click()
        assert "Rascunho salvo" in notice(driver), notice(driver)

        driver.get(link)  # the draft, opened again
        kept = {item: driver.find_element(By.NAME, "valor_unitario_" + item).get_attribute("value") for item in items}
        assert kept == dict(zip(items, prices)), kept
        result = {
            "itens": {item: {"preco": kept[item], "total": driver.find_element(By.ID, "total_" + item).text}
                      for item in items},
            "total": driver.find_element(By.ID, "total").text,
        }
        driver.save_screenshot(screenshot)
        # On a phone's width the page fits without sideways scrolling.
        driver.set_window_size(390, 844)
        result["cabe_no_celular"] = driver.execute_script(
            "return document.documentElement.scrollWidth <= window.innerWidth")
        driver.save_screenshot(screenshot.replace(".png", "_celular.png"))
        driver.set_window_size(1280, 1800)

        driver.find_element(By.ID, "finalizar").click()
        result["aviso"] = notice(driver)
        result["travada"] = not driver.find_elements(By.ID, "salvar") and not driver.find_element(
            By.NAME, "valor_unitario_" + items[0]).is_enabled()
        print(json.dumps(result, ensure_ascii=False))
    finally:
        driver.quit()


if __name__ == "__main__":
    main()
